#pragma once
// The stored links a component may keep as plain pointers. Every other stored link to a scene
// object or component is a Ref<T> (platform/scene/Ref.h), which reads null once its target is
// gone; tests/app/LinkFormsTest.cpp fails on a plain pointer member outside these two forms.
namespace platform {

// A part of the holder: an object or component on the holder's own object or below it (set by
// its builder), or one the holder made itself (clones it instantiates and destroys). It goes with
// the holder or through it, never first.
template <typename T>
using Child = T*;

// An engine system: the engine keeps its systems for the whole run, so they outlive every scene
// object that links to them.
template <typename T>
using Lasting = T*;

}  // namespace platform

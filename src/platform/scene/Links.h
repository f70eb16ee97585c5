#pragma once
// The stored links that may be plain pointers. Every other stored link to a scene object or
// component is a Ref<T> (platform/scene/Ref.h), which reads null once its target is gone;
// tests/app/LinkFormsTest.cpp fails on a plain pointer member outside these forms (or a line
// marked "// link: why", for the runtime's own bookkeeping that checks its target otherwise).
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

// What the holder is a part of: a component's or a transform's own object, an object's parent.
// The holder goes with it, never after it.
template <typename T>
using Owner = T*;

// A link in a record that lives for one call or one frame (an event handed to handlers, a
// hit-test result, a draw-list entry): read while the record is handed on, never kept.
template <typename T>
using Passing = T*;

}  // namespace platform

#pragma once
// PEEKLET_ASAN is 1 in an AddressSanitizer build, with g++ or with clang, else 0.
#if defined(__SANITIZE_ADDRESS__)
#define PEEKLET_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PEEKLET_ASAN 1
#endif
#endif
#ifndef PEEKLET_ASAN
#define PEEKLET_ASAN 0
#endif

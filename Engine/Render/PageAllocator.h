#pragma once

#include <cstddef>

namespace Engine
{

/// Gives a large block pages of its own, which go back to the system the moment it is freed.
///
/// Pictures are made on the decoding threads, each of which has a heap of its own in glibc, and freed on the main
/// thread. Once a large block has been freed, glibc serves blocks up to that size from those heaps, and a heap keeps
/// what was freed in it; so a burst of pictures left its memory resident long after the pictures had gone.
void* AllocatePages(size_t bytes);
void FreePages(void* block, size_t bytes);

template <class T>
struct PageAllocator
{
    using value_type = T;

    PageAllocator() = default;

    template <class Other>
    PageAllocator(const PageAllocator<Other>& /*other*/) // NOLINT(google-explicit-constructor): as allocators are.
    {}

    T* allocate(size_t count) { return static_cast<T*>(AllocatePages(count * sizeof(T))); }
    void deallocate(T* block, size_t count) { FreePages(block, count * sizeof(T)); }

    friend bool operator==(PageAllocator /*left*/, PageAllocator /*right*/) { return true; }
};

}

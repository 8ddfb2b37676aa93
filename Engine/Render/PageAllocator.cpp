#include "Engine/Render/PageAllocator.h"

#include <new>
#include <sys/mman.h>

namespace Engine
{
namespace
{

/// Where glibc begins to map blocks by themselves until it raises the bar.
constexpr size_t SmallestOnPages = 128 * 1024;

}

void* AllocatePages(size_t bytes)
{
    if (bytes < SmallestOnPages)
        return ::operator new(bytes);
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    return block;
}

void FreePages(void* block, size_t bytes)
{
    if (bytes < SmallestOnPages)
        ::operator delete(block);
    else
        munmap(block, bytes);
}

}

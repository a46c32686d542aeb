/*
 * Allocates memory in whole 2 MiB units aligned to 2 MiB and, on Linux, advises the kernel to back
 * it with huge pages; the deleter frees with std::free, which matches aligned_alloc.
 */
#include "engine/values/HugePageBlock.h"

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace veltar {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

} // namespace

void FreeHugePageBlock::operator()(void* block) const {
    std::free(block);
}

HugePageBlock AllocateHugePageBlock(std::size_t bytes) {
    // The size is rounded up to the next multiple of 2 MiB, as aligned_alloc requires; 5 MiB
    // becomes 6 MiB.
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* block = std::aligned_alloc(kHugePage, rounded);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // The advice is only a hint, and its result is ignored.
    if (block) madvise(block, rounded, MADV_HUGEPAGE);
#endif
    return HugePageBlock(static_cast<std::byte*>(block));
}

} // namespace veltar

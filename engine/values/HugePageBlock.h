#pragma once
// Large, long-lived blocks of memory (the plane's layers, the stored graph
// rows).  Fresh memory costs a page fault per 4 KiB page at its first touch,
// and page faults are dear on virtual machines; these blocks ask the system
// for 2 MiB pages where it offers them, so a few megabytes cost a handful of
// faults.

#include <cstddef>
#include <memory>

namespace veltar {

struct FreeHugePageBlock {
    void operator()(void* block) const;
};
using HugePageBlock = std::unique_ptr<std::byte, FreeHugePageBlock>;

// Uninitialised memory of at least `bytes`, aligned to 2 MiB; null when the
// system has no memory to give.
HugePageBlock AllocateHugePageBlock(std::size_t bytes);

} // namespace veltar

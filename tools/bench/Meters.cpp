/*
 * Counts memory allocations by replacing the global allocation functions, and picks percentiles
 * from samples. The replacements bump a counter and pass the request on to the C library, so the
 * program otherwise allocates as before. Callers compare a count before and after some work.
 */
#include "bench/Meters.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <new>

namespace {

// One counter for each thread, so work on other threads does not disturb a measurement and no
// locking is needed.
thread_local std::size_t allocations = 0;
thread_local std::size_t heapAllocations = 0;

} // namespace

#if defined(__SANITIZE_ADDRESS__)
#define GRAVESHAFT_COUNTS_MALLOC 0
#else
#define GRAVESHAFT_COUNTS_MALLOC 1
#endif

#if GRAVESHAFT_COUNTS_MALLOC
// The C library's allocator under its own names, so that these can count what every library takes from it.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* memory);

void* malloc(std::size_t size) noexcept {
    ++heapAllocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    ++heapAllocations;
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) noexcept {
    ++heapAllocations;
    return __libc_realloc(memory, size);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    ++heapAllocations;
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    ++heapAllocations;
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) noexcept {
    // The alignment must be a multiple of the pointer size and a power of two. With 8-byte
    // pointers, 24 passes the first test but fails the second, as 24 & 23 is 16. A refused request
    // is not counted.
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) {
        return EINVAL;
    }
    ++heapAllocations;
    *memory = __libc_memalign(alignment, size);
    // A null result is an error only if memory was asked for.
    return *memory || size == 0 ? 0 : ENOMEM;
}

void free(void* memory) noexcept {
    __libc_free(memory);
}
}
#endif

// The array and no-throw forms of the standard library call these.

void* operator new(std::size_t size) {
    ++allocations;
    // `malloc(0)` may return null, which would look like a failure, so at least one byte is
    // requested. Where `malloc` is replaced above, this call raises the heap count too.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}

namespace tools::bench {

std::size_t allocationCount() {
    return allocations;
}

std::size_t heapAllocationCount() {
    return GRAVESHAFT_COUNTS_MALLOC ? heapAllocations : allocations;
}

double percentile(std::vector<double> samples, double share) {
    std::sort(samples.begin(), samples.end());
    // Takes the nearest rank, without interpolating: half of 5 samples gives rank 3, the middle
    // one, and half of 4 gives rank 2, the lower of the two in the middle.
    const double rank = std::ceil(share * static_cast<double>(samples.size()));
    // A share of 0 is raised to rank 1, the smallest sample. Without samples, `at` throws.
    return samples.at(static_cast<std::size_t>(std::max(rank, 1.0)) - 1);
}

} // namespace tools::bench

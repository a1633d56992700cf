#pragma once
// A large zeroed byte area whose address never changes: mapped on first use,
// and cleared by handing its pages back to the system, so untouched parts cost
// no memory and a clear costs no pass over the bytes.
#include <cstddef>
#include <cstdint>
#include <new>
#include <sys/mman.h>

class ZeroArea {
public:
    explicit ZeroArea(size_t size) : size_(size) {}
    ZeroArea(const ZeroArea&) = delete;
    ZeroArea& operator=(const ZeroArea&) = delete;
    ~ZeroArea() {
        if (p_) ::munmap(p_, size_);
    }
    uint8_t* Data() {
        if (!p_) {
            void* m = ::mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
            if (m == MAP_FAILED) throw std::bad_alloc();
            p_ = static_cast<uint8_t*>(m);
        }
        return p_;
    }
    // Every byte reads 0 again.
    void Clear() {
        if (p_) ::madvise(p_, size_, MADV_DONTNEED);
    }

private:
    size_t size_;
    uint8_t* p_ = nullptr;
};

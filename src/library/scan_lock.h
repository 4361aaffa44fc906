#pragma once

#include <optional>

#include "ui/form.h"

namespace rotapix::library {

// Adding a folder, the recount (with its reading of the list anew) and the
// verification share the scan's found-file list and let window messages
// through on the way, so one runs at a time: while one holds the lock, the
// buttons that start them (`Hozzaad`, `Ujraszamol1`, `Ellenorzes`) are
// disabled, and a start that comes anyway is refused.
class ScanLock {
public:
    explicit ScanLock(const ui::Form& form);

    // The lock for as long as it lives.
    class Hold {
    public:
        explicit Hold(ScanLock& lock) : lock_(&lock) {}
        Hold(Hold&& other) noexcept : lock_(other.lock_) { other.lock_ = nullptr; }
        Hold& operator=(Hold&&) = delete;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() {
            if (lock_) lock_->Release();
        }

    private:
        ScanLock* lock_;
    };

    // Nothing while another scan holds the lock.
    std::optional<Hold> Take();

private:
    void Release();
    void EnableStarts(bool enabled);

    ui::Control& Hozzaad_;
    ui::Control& Ujraszamol1_;
    ui::Control& Ellenorzes_;
    bool held_ = false;
};

}  // namespace rotapix::library

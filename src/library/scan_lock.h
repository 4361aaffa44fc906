#pragma once

#include <optional>

#include "ui/control.h"

namespace rotapix::library {

// Adding a folder, the recount (with its reading of the list anew) and the
// verification share the scan's found-file list and let window messages
// through on the way, so one runs at a time: while one holds the lock, the
// buttons that start them (`Hozzaad`, `Ujraszamol1`, `Ellenorzes`) are
// disabled, and a start that comes anyway is refused.
class ScanLock {
public:
    // The buttons that start a scan.
    struct Starts {
        ui::Control& Hozzaad;
        ui::Control& Ujraszamol1;
        ui::Control& Ellenorzes;
    };

    explicit ScanLock(const Starts& starts) : starts_(starts) {}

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

    Starts starts_;
    bool held_ = false;
};

}  // namespace rotapix::library

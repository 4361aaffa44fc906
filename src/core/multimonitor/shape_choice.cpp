/*
 * Chooses, for each monitor at one step, an order position whose image matches the monitor's
 * orientation. PlanStep keeps one cursor per orientation and asks a StepChooser for the next slot
 * from the relevant cursor. The chooser records which positions this step has taken and clears
 * them once all are used, so short lists come round again. The plan carries the cursors before and
 * after, so a step can be replayed from its before cursors.
 */
#include "core/multimonitor/shape_choice.h"

#include <cstddef>
#include <optional>

namespace rotapix::core::multimonitor {
namespace {

Orientation Other(Orientation o) {
    return o == Orientation::Landscape ? Orientation::Portrait : Orientation::Landscape;
}

// Lives for one PlanStep call and refers to the caller's order and sizes, so both must outlive it.
class StepChooser {
public:
    StepChooser(const std::vector<int>& order, const std::vector<geometry::PixelSize>& imageSizes)
        : order_(order), imageSizes_(imageSizes), taken_(order.size(), false) {}

    bool AnySuits(Orientation o) const {
        for (std::size_t slot = 0; slot < order_.size(); ++slot)
            if (SlotSuits(slot, o)) return true;
        return false;
    }

    // The slot the monitor takes, scanning from `cursor`.
    std::size_t Take(std::size_t cursor, Orientation o) {
        // Clearing the marks when every slot is taken lets a list shorter than the monitor count
        // repeat. It also guarantees the second FirstFrom finds a slot, since PlanStep never
        // builds a chooser for an empty order.
        if (takenCount_ == order_.size()) {
            taken_.assign(order_.size(), false);
            takenCount_ = 0;
        }
        auto slot = FirstFrom(cursor, [&](std::size_t s) { return !taken_[s] && SlotSuits(s, o); });
        // Fallback: any untaken slot of the wrong shape, scanning from the same cursor.
        if (!slot) slot = FirstFrom(cursor, [&](std::size_t s) { return !taken_[s]; });
        TakeSlot(*slot);
        return *slot;
    }

    // A slot given whatever its shape; only the first monitor is given one,
    // so it is never taken already.
    void TakeSlot(std::size_t slot) {
        taken_[slot] = true;
        ++takenCount_;
    }

    geometry::PixelSize SizeAt(std::size_t slot) const {
        const int image = order_[slot];
        // An order entry that is negative or has no recorded size gives a zero size, which Suits
        // treats as matching every shape.
        if (image < 0 || static_cast<std::size_t>(image) >= imageSizes_.size()) return {};
        return imageSizes_[static_cast<std::size_t>(image)];
    }

private:
    bool SlotSuits(std::size_t slot, Orientation o) const { return Suits(SizeAt(slot), o); }

    template <typename Wanted>
    std::optional<std::size_t> FirstFrom(std::size_t cursor, Wanted wanted) const {
        const std::size_t n = order_.size();
        for (std::size_t step = 0; step < n; ++step) {
            // Wraps round: with n = 5 and cursor 3 the slots tried are 3, 4, 0, 1, 2.
            const std::size_t slot = (cursor + step) % n;
            if (wanted(slot)) return slot;
        }
        return std::nullopt;
    }

    const std::vector<int>& order_;
    const std::vector<geometry::PixelSize>& imageSizes_;
    std::vector<bool> taken_;
    std::size_t takenCount_ = 0;
};

}  // namespace

Orientation MonitorOrientation(geometry::PixelSize monitor) {
    return monitor.height > monitor.width ? Orientation::Portrait : Orientation::Landscape;
}

bool Suits(geometry::PixelSize image, Orientation monitor) {
    if (image.width <= 0 || image.height <= 0 || image.width == image.height) return true;
    return (image.height > image.width) == (monitor == Orientation::Portrait);
}

StepPlan PlanStep(const std::vector<int>& order, const std::vector<geometry::PixelSize>& imageSizes,
                  const std::vector<geometry::PixelSize>& monitors, OrderCursors from, int leadPlace) {
    StepPlan plan{from, from, std::vector<MonitorPick>(monitors.size())};
    const int n = static_cast<int>(order.size());
    if (n == 0) return plan;

    OrderCursors& cursors = plan.after;
    // A cursor equal to n means the previous pick was the last place. This is remembered before
    // the cursor is reset to 0, so leadPassedEnd can still report the wrap.
    bool atEnd[2] = {};
    for (Orientation o : {Orientation::Landscape, Orientation::Portrait}) {
        atEnd[static_cast<int>(o)] = cursors[o] >= n;
        if (cursors[o] < 0 || cursors[o] >= n) cursors[o] = 0;
    }
    const bool given = leadPlace >= 0 && leadPlace < n;

    StepChooser chooser(order, imageSizes);
    // Computed once over the whole order: a portrait monitor with no portrait or square image
    // walks the landscape cursor instead.
    const bool suited[] = {chooser.AnySuits(Orientation::Landscape), chooser.AnySuits(Orientation::Portrait)};
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const Orientation own = MonitorOrientation(monitors[i]);
        const Orientation walk = suited[static_cast<int>(own)] ? own : Other(own);
        std::size_t slot = 0;
        if (i == 0 && given) {
            slot = static_cast<std::size_t>(leadPlace);
            chooser.TakeSlot(slot);
            plan.leadPlace = leadPlace;
        } else {
            slot = chooser.Take(static_cast<std::size_t>(cursors[walk]), walk);
            // The first monitor passed the end if its cursor stood at n, or if the slot found lies
            // before the cursor: cursor 4 with n = 5 finding slot 1.
            if (i == 0) plan.leadPassedEnd = atEnd[static_cast<int>(walk)] || static_cast<int>(slot) < cursors[walk];
        }
        // Moves past the pick. After the last place this is n, which the next call reads as the
        // end reached.
        cursors[walk] = static_cast<int>(slot) + 1;
        // shapeMatched is judged against the monitor's own orientation, so a pick made through the
        // other cursor, or a given leadPlace, can be false.
        plan.picks[i] = {static_cast<int>(slot), order[slot], Suits(chooser.SizeAt(slot), own)};
    }
    return plan;
}

}  // namespace rotapix::core::multimonitor

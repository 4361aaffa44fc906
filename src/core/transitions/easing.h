#pragma once

// Easing curves of the moving effects (internal). Each maps 0 to 0 and 1 to 1.

#include <algorithm>

namespace rotapix::core::transitions {

inline double Clamp01(double t) {
    return std::clamp(t, 0.0, 1.0);
}

inline double Smoothstep(double t) {
    return t * t * (3.0 - 2.0 * t);
}

// Smoothstep of t over [edge0, edge1].
inline double SmoothBetween(double edge0, double edge1, double t) {
    return Smoothstep(Clamp01((t - edge0) / (edge1 - edge0)));
}

// Pulls back below 0 before it starts.
inline double EaseInBack(double t) {
    constexpr double kPull = 1.70158;
    return t * t * ((kPull + 1.0) * t - kPull);
}

// Overshoots above 1 before it settles.
inline double EaseOutBack(double t) {
    return 1.0 - EaseInBack(1.0 - t);
}

// Both: pulls back, then overshoots; monotone between its low and its high.
inline double EaseInOutBack(double t) {
    return t < 0.5 ? EaseInBack(2.0 * t) / 2.0 : 0.5 + EaseOutBack(2.0 * t - 1.0) / 2.0;
}

}  // namespace rotapix::core::transitions

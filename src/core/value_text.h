#pragma once

#include <string>
#include <string_view>

namespace rotapix::core {

// Applies a progress bar's value text to its value (a percentage):
// "%.0f%%" shows "42%", "Memory usage: %.0f%%" shows "Memory usage: 42%",
// a text without a placeholder shows unchanged. Only %f, %d and %% with an
// optional width and precision are placeholders; any other '%' (a folder
// name such as "100% holiday") is shown as it is.
std::string FormatValueText(std::string_view pattern, double value);

// The bar's value in percent of its range; a range that is empty or upside
// down gives the maximum itself.
double ProgressPercent(int minimum, int maximum, int position);

// A number in a grouping pattern such as "Rotapix: ###,### KByte": the run
// of '#' and ',' takes the value rounded to a whole number, with
// `separator` between groups of three digits when the run holds a comma;
// zero shows no digits at all; the rest of the pattern is copied.
std::string FormatGroupedNumber(std::string_view pattern, double value, std::string_view separator);

}  // namespace rotapix::core

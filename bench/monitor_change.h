#pragma once

namespace rotapix::bench {

// --monitors: the change for one, two and three monitors, printed.
int PrintMonitorFigures(bool quick, const char* self);
// --monitors-peak COUNT files|bitmap LANDSCAPE.jpg PORTRAIT.jpg: one change
// in this fresh process; prints its peak memory above the idle process.
int PrintMonitorPeak(int argc, char** argv);

}  // namespace rotapix::bench

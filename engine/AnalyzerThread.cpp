#include "engine/AnalyzerThread.h"

// The one instantiation the processor uses, compiled once here.
template class AnalyzerThread<2, 32768>;

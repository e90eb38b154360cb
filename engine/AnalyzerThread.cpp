#include "engine/AnalyzerThread.h"

#include <type_traits>

// KolvAnalyzer in full, so that the library compiles every one of its members. An explicit
// instantiation cannot name an alias; the assertion keeps its arguments the alias's.
template class AnalyzerThread<SharedGroupState::numChannels, ChannelCapture::capacity>;
static_assert (
    std::is_same_v<KolvAnalyzer, AnalyzerThread<SharedGroupState::numChannels, ChannelCapture::capacity>>);

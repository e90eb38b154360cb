#pragma once

#include <string>

namespace testhost
{

/** Why a window cannot open on the X display that DISPLAY names, or empty when it can: the display
    opens and a window manager runs on it. Without one, JUCE's first window ends the process with an
    X error. Message thread; allocates. */
std::string windowManagerProblem();

} // namespace testhost

// Writes a picture of the plug-in window measuring a peak filter, with its phase, to the PNG file
// named by the first argument.

#include "support/MeasuredWindowScene.h"

#include <cstdio>

int main (int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf (stderr, "usage: %s <output.png>\n", argv[0]);
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI juce;
    int result = 0;

    {
        MeasuredWindowScene scene;

        if (!scene.measure())
        {
            std::fprintf (stderr, "no curve arrived\n");
            result = 1;
        }
        else
        {
            const auto file =
                juce::File::getCurrentWorkingDirectory().getChildFile (juce::String::fromUTF8 (argv[1]));

            if (!MeasuredWindowScene::writePng (scene.snapshot(), file))
            {
                std::fprintf (stderr, "could not write %s\n", file.getFullPathName().toRawUTF8());
                result = 1;
            }
        }
    }

    juce::DeletedAtShutdown::deleteAll();
    return result;
}

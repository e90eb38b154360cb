/*
 * Opens the built VST3 bundle's editor ten times over one plug-in instance, so anything a closing
 * leaves behind meets the next opening. Each round makes the editor, shows it in a new native
 * window while audio blocks and messages run, then takes both down.
 */
#include "TestHost.h"
#include "WindowManager.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
/** Opens the built bundle's window as a DAW does: the host's editor in a window of its own. */
TEST (BuiltBundleEditor, OpensAndClosesTenTimesInARow)
{
    if (std::getenv ("DISPLAY") == nullptr)
        GTEST_SKIP() << "needs an X display (CTest gives this test one of its own)";

    if (const auto problem = testhost::windowManagerProblem(); !problem.empty())
        FAIL() << problem;

    testhost::TestHost host (testhost::TestHost::bundleOfBinary (juce::File (TONVISOR_BUILT_VST3_BINARY)));
    juce::String error;
    ASSERT_TRUE (host.scan (error)) << error;
    auto instance = host.createInstance (48000.0, 512, error);
    ASSERT_NE (instance, nullptr) << error;
    ASSERT_TRUE (instance->hasEditor());

    juce::AudioBuffer<float> buffer (2, 512);

    for (int i = 0; i < 10; ++i)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (instance->createEditorIfNeeded());
        ASSERT_NE (editor, nullptr) << "opening " << i;
        EXPECT_EQ (editor->getWidth(), 807) << "opening " << i;
        EXPECT_EQ (editor->getHeight(), 403) << "opening " << i;

        {
            juce::DocumentWindow window ("Tonvisor", juce::Colours::black, 0, true);
            window.setUsingNativeTitleBar (true);
            window.setContentNonOwned (editor.get(), true);
            window.setVisible (true);

            for (int cycle = 0; cycle < 5; ++cycle)
            {
                buffer.clear();
                testhost::processBlock (*instance, buffer);
                pumpMessages (20);
            }

            // The window does not own the editor, so it must let go of it while both still exist.
            window.clearContentComponent();
        }

        // The instance must forget the editor once it is deleted; otherwise createEditorIfNeeded()
        // would return the stale pointer in the next round.
        editor.reset();
        pumpMessages (10);
        EXPECT_EQ (instance->getActiveEditor(), nullptr) << "closing " << i;
    }
}
} // namespace

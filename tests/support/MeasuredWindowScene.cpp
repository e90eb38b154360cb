/*
 * Builds a measuring set-up with an open window, waits for its first magnitude curve, and turns
 * components into images and PNG files. Call measure before taking a picture that should show
 * curves, since construction alone does not wait for them.
 */
#include "support/MeasuredWindowScene.h"
#include "support/EditorTestAccess.h"

#include "support/MessagePump.h"

MeasuredWindowScene::MeasuredWindowScene()
{
    harness.setProcessing (TwoInstanceHarness::biquad (filter));
    harness.prepare (sampleRate, 512);
    TwoInstanceHarness::setParameter (measuringInstance(), ParamIds::showPhase, 1.0f);

    // Paths are built only while a window shows curves, so the window opens first.
    measuringWindow.reset (dynamic_cast<KolvAudioProcessorEditor*> (measuringInstance().createEditor()));
}

MeasuredWindowScene::~MeasuredWindowScene()
{
    // The editor must go before the processor it belongs to, which the harness owns.
    measuringWindow.reset();
}

bool MeasuredWindowScene::measure()
{
    harness.runUntilSettled ({ 512 });

    // The processors' timers settle the roles; the display's 50 ms timer copies the curves.
    for (int attempt = 0; attempt < 40 && partsOf (window()).scope.magnitude[0].path.isEmpty(); ++attempt)
    {
        // Eight blocks of 512 give fresh audio, then 60 ms of messages outlast one 50 ms display
        // tick. Forty failed attempts therefore take at least about 2.4 s.
        harness.run (512 * 8, { 512 });
        pumpMessages (60);
    }

    return !partsOf (window()).scope.magnitude[0].path.isEmpty();
}

juce::Image MeasuredWindowScene::snapshot()
{
    return snapshotOf (window());
}

juce::Image MeasuredWindowScene::snapshotOf (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
}

bool MeasuredWindowScene::writePng (const juce::Image& image, const juce::File& file)
{
    if (!image.isValid() || !file.getParentDirectory().createDirectory())
        return false;

    // JUCE's file stream appends to an existing file, so the old picture has to go first.
    file.deleteFile();
    juce::FileOutputStream stream (file);

    if (!stream.openedOk())
        return false;

    juce::PNGImageFormat png;

    if (!png.writeImageToStream (image, stream))
        return false;

    // Output is buffered, so a write error may only surface in the status after this flush.
    stream.flush();
    return stream.getStatus().wasOk();
}

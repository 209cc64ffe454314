#pragma once

#include "Engine/Core/Subsystem.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace engine {

class World;

// What the game asks of the window: screenshots, full screen, quitting. The windowed back end carries the
// requests out; without a window they wait (and nothing breaks).
class Display : public Subsystem {
public:
    explicit Display(World&) {}

    // Saves the next presented frame as a PNG at `path`.
    void RequestScreenshot(std::filesystem::path path) { _screenshots.push_back(std::move(path)); }
    bool HasScreenshotRequests() const { return !_screenshots.empty(); }
    std::vector<std::filesystem::path> TakeScreenshotRequests() { return std::exchange(_screenshots, {}); }
    // Back end: a request was carried out.
    void ReportScreenshot(const std::filesystem::path& path, bool saved);
    int ScreenshotsSaved() const { return _saved; }
    int ScreenshotsFailed() const { return _failed; }
    const std::filesystem::path& LastScreenshot() const { return _lastScreenshot; }

    bool Fullscreen() const { return _fullscreen; }
    void SetFullscreen(bool fullscreen) { _fullscreen = fullscreen; }
    void ToggleFullscreen() { _fullscreen = !_fullscreen; }

    // Back end: the wall-clock seconds between the last two frames, and the part the frame's own work took
    // (drawing finished, without waiting for the display). Both 0 without a window.
    void ReportFrameTiming(double frameSeconds, double workSeconds) {
        _frameSeconds = frameSeconds;
        _workSeconds = workSeconds;
    }
    double LastFrameSeconds() const { return _frameSeconds; }
    double LastWorkSeconds() const { return _workSeconds; }
    // Asks the back end to wait for the drawing to finish before it measures the work (costs a little
    // overlap between the processor and the graphics chip, so only while someone reads the figure).
    void SetMeasureWork(bool measure) { _measureWork = measure; }
    bool MeasureWork() const { return _measureWork; }

    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

private:
    std::vector<std::filesystem::path> _screenshots;
    std::filesystem::path _lastScreenshot;
    int _saved = 0;
    int _failed = 0;
    double _frameSeconds = 0.0;
    double _workSeconds = 0.0;
    bool _measureWork = false;
    bool _fullscreen = false;
    bool _quitRequested = false;
};

}  // namespace engine

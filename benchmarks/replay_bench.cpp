// What recording costs a frame: the input a back end hands over in a busy frame (a pointer move, now and
// then a press, a release or a key) and the frame's time, written by the replay recorder, beside the same
// frame handed to an input nobody records. The world itself is left out: what is measured is the
// recording alone. The file is flushed as the game flushes it (every few seconds of play).
#include "Engine/Core/Input.h"
#include "Engine/Core/ReplayRecorder.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <string>

namespace {

void FeedFrame(engine::Input& input, long long frame) {
    const float x = static_cast<float>(frame % 1280);
    input.FeedPointerMove({x, 360.f});
    if (frame % 30 == 0) input.FeedPointerDown({x, 360.f});
    if (frame % 30 == 5) input.FeedPointerUp({x, 360.f});
    if (frame % 90 == 0) input.FeedKey(engine::Key::Left, frame % 180 == 0);
    input.EndFrame();
}

// Frame times as a real window measures them: never twice the same.
double FrameSeconds(long long frame) {
    return 1.0 / 60.0 + static_cast<double>(frame % 17) * 1e-6;
}

void BM_FrameInputUnrecorded(benchmark::State& state) {
    engine::Input input;
    long long frame = 0;
    for (auto _ : state) {
        FeedFrame(input, frame);
        benchmark::DoNotOptimize(FrameSeconds(frame));
        ++frame;
    }
}
BENCHMARK(BM_FrameInputUnrecorded);

void BM_FrameInputRecorded(benchmark::State& state) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("deadlanes-replay-bench-" + std::to_string(::getpid()) + ".dlreplay");
    engine::Input input;
    {
        engine::ReplayRecorder recorder(file,
                                        {.gameVersion = "bench", .seed = 1, .source = "bench", .store = {}});
        recorder.Attach(input);
        long long frame = 0;
        for (auto _ : state) {
            FeedFrame(input, frame);
            const double seconds = FrameSeconds(frame);
            recorder.OnFrame(static_cast<float>(seconds), seconds);
            ++frame;
        }
        recorder.Flush();
        state.counters["bytes_per_frame"] =
            static_cast<double>(recorder.BytesWritten()) / static_cast<double>(std::max<long long>(frame, 1));
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_FrameInputRecorded);

}  // namespace

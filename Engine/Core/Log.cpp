/*
 * Collects error and warning texts from spdlog's default logger for as long as a capture lives.
 * The constructor adds a sink to that logger and the destructor takes the same one out again, so
 * captures may overlap, each with its own lists.
 */
#include "Engine/Core/Log.h"

#include <spdlog/sinks/base_sink.h>

#include <algorithm>
#include <mutex>

namespace engine {

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // Copied because the payload only views the logger's buffer, which does not outlast this
        // call.
        std::string text(msg.payload.begin(), msg.payload.end());
        // Critical messages count as errors too.
        if (msg.level >= spdlog::level::err)
            errors.push_back(std::move(text));
        else if (msg.level == spdlog::level::warn)
            warnings.push_back(std::move(text));
    }
    void flush_() override {}
};

LogCapture::LogCapture() : _sink(std::make_shared<Sink>()) {
    spdlog::default_logger()->sinks().push_back(_sink);
}

LogCapture::~LogCapture() {
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), _sink), sinks.end());
}

const std::vector<std::string>& LogCapture::Errors() const {
    return _sink->errors;
}
const std::vector<std::string>& LogCapture::Warnings() const {
    return _sink->warnings;
}

void LogCapture::Clear() {
    _sink->errors.clear();
    _sink->warnings.clear();
}

}  // namespace engine

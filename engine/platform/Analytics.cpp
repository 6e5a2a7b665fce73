/*
 * Appends each event as one JSON line to a file in the data folder. SendCustomEvent runs its
 * checks and builds the complete line before it opens the file, so a rejected event neither
 * creates nor changes it. The file is opened and closed for each event, and append mode puts every
 * write at the current end. Failures come back as false with a text, and file errors are logged as
 * well.
 */
#include "engine/platform/Analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/platform/Settings.h"
#include "engine/scene/Log.h"

namespace engine {

namespace {

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

std::string EventLine(std::string_view eventName, const AnalyticsData& eventData) {
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    // A name given twice keeps its first place in the order but takes the last value. Without
    // entries the data is written as {}, not null.
    for (const auto& [name, value] : eventData)
        std::visit([&data, &name](const auto& v) { data[name] = v; }, value.value());
    nlohmann::ordered_json line;
    line["time"] = static_cast<std::int64_t>(std::time(nullptr));
    line["event"] = std::string(eventName);
    line["data"] = std::move(data);
    // Texts from the game are not checked for UTF-8; a bad byte must not lose the event.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace

std::string Analytics::FilePath() {
    const std::string& folder = DataDir();
    // Without this check the path would be relative and events would land in the working
    // directory.
    if (folder.empty()) return {};
    return (std::filesystem::path(folder) / "analytics.jsonl").string();
}

bool Analytics::SendCustomEvent(std::string_view eventName, const AnalyticsData& eventData, std::string* error) {
    if (error) error->clear();
    const std::string failWith = Settings::GetString("Platform.Analytics.FailWith");
    if (!failWith.empty()) return Fail(error, failWith);
    if (eventName.empty()) return Fail(error, "an analytics event needs a name");
    const std::string path = FilePath();
    if (path.empty()) return Fail(error, "no data folder for analytics events");

    std::string line;
    try {
        line = EventLine(eventName, eventData);
    } catch (const std::exception& e) {
        return Fail(error, std::string("could not write the event: ") + e.what());
    }

    // One write of the whole line onto the end of the file.
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        const std::string text = "could not open " + path + ": " + std::strerror(errno);
        Log::Error("Analytics: " + text);
        return Fail(error, text);
    }
    ssize_t written;
    // Retries only when a signal interrupted the call before anything was written. A partial write
    // ends the loop and is reported as a failure.
    do {
        written = write(fd, line.data(), line.size());
    } while (written < 0 && errno == EINTR);
    const bool whole = written == static_cast<ssize_t>(line.size());
    // The reason is taken before close, which may overwrite errno.
    const std::string writeError = whole ? std::string() : written < 0 ? std::strerror(errno) : "short write";
    // close comes first in the condition so that it runs even after a failed write; the other
    // order would leak the descriptor. If only close fails, the message carries no reason.
    if (close(fd) != 0 || !whole) {
        const std::string text = "could not write to " + path + (writeError.empty() ? "" : ": " + writeError);
        Log::Error("Analytics: " + text);
        return Fail(error, text);
    }
    return true;
}

}  // namespace engine

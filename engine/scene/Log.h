#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

// The engine log. Every line goes to stderr (unless muted) and to listeners;
// the game subscribes to it the way it would to the platform's log.
class Log {
public:
    using Listener = std::function<void(const std::string& message, const std::string& stackText, LogType type)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view message);
    static void Write(LogType type, std::string_view message, std::string_view stackText = {});

    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    static void ClearListeners();
    // Tests keep stderr quiet; listeners still hear everything.
    static void SetEcho(bool echo);
};

}  // namespace engine

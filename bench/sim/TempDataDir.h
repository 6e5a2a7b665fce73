#pragma once
// The run's data folder: the one given, kept as it is, or a fresh temporary
// folder that is removed with everything in it when this object goes.

#include <string>

namespace sim {

class TempDataDir {
public:
    // Empty `given`: a new folder under $TMPDIR (or /tmp).
    explicit TempDataDir(const std::string& given);
    ~TempDataDir();
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    // Empty when no folder could be had (the reason is in error()).
    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }
    bool temporary() const { return temporary_; }

private:
    std::string path_;
    std::string error_;
    bool temporary_ = false;
};

}  // namespace sim

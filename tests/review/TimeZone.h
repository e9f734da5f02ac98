// A test's own time zone for the length of a scope.
#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

namespace glyphora::testing {

/// Sets TZ (and tzset) for its lifetime, and puts the previous zone back.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            old_ = old;
            had_ = true;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (had_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::string old_;
    bool had_ = false;
};

} // namespace glyphora::testing

#pragma once
// Where the sound buffer's plays go.  The window program implements it with
// the platform's audio output; the headless run and the tests use their own.

#include <cstdint>
#include <functional>
#include <vector>

namespace veltar {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays `wave` (a whole WAVE image, header first) without blocking; the
    // output owns its copy.  `done` is called on the interface thread once
    // the sound has ended or was stopped, exactly once.
    virtual void play(std::vector<std::uint8_t> wave, int durationMs, std::function<void()> done) = 0;
    // Stops every sound still playing.
    virtual void stopAll() = 0;
    // Blocks the caller for `ms` milliseconds (a synchronous play), without
    // handling messages.
    virtual void waitFor(int ms) = 0;
};

} // namespace veltar

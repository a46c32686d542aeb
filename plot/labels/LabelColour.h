#pragma once
// The colour in which captions are written.  Monochrome picture output turns
// it black, grey or white; while stored afterimages are replayed it is
// lightened like every afterimage (by AfterImageColorNo / 4).

#include <QColor>

namespace veltar {

QColor LabelTextColour(const QColor& colour);

// True while an AfterimageReplayScope exists (the afterimage replay draws its
// captions inside one).
bool ReplayingAfterimages();

class AfterimageReplayScope {
public:
    AfterimageReplayScope();
    ~AfterimageReplayScope();
    AfterimageReplayScope(const AfterimageReplayScope&) = delete;
    AfterimageReplayScope& operator=(const AfterimageReplayScope&) = delete;

private:
    bool saved_;
};

} // namespace veltar

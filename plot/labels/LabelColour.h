#pragma once
// The colour in which captions are written.  Monochrome picture output turns
// it black, grey or white; while stored afterimages are replayed it is
// lightened like every afterimage (by AfterImageColorNo / 4).

#include <QColor>

namespace veltar {

QColor LabelTextColour(const QColor& colour);

// True while stored afterimages are replayed (the evaluator's
// RecordingSuspended, which the replay sets), or inside an AfterimageReplayScope.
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

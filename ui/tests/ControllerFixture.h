#pragma once
// A plane test with the program's document controller, made after the
// layers' reset so that it installs itself over the fresh state.

#include "plot/tests/PlotFixture.h"
#include "ui/controller/DocumentController.h"

#include <optional>

namespace veltar::testing {

class ControllerTest : public PlotTest {
protected:
    // A plane of width x height pixels showing -range..range on both axes, drawn once.
    void SetUpPlane(int width, int height, Extended range) {
        PlotTest::SetUp();
        Plane(width, height, -range, range, -range, range);
        holder_.emplace();
        holder_->redrawNow(true);
    }

    DocumentController& controller() { return *holder_; }

private:
    std::optional<DocumentController> holder_;
};

} // namespace veltar::testing

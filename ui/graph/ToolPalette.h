#pragma once
// The graph window's tool palette: a tab control whose pages hold four tool
// bars, the area ("領域"), the scale ("目盛"), the background ("背景") and the
// tools ("ﾂｰﾙ").  When the window is wide enough for two bars side by side,
// the area and scale bars share the page "  領域 / 目盛  " and the background
// and tool bars the page "  背景 / ﾂｰﾙ  "; otherwise each bar has a page.

#include <QTabWidget>

#include <array>

class QToolBar;

namespace veltar {

class ToolPalette : public QTabWidget {
    Q_OBJECT

public:
    enum class Bar { Area, Scale, Background, Tools };

    explicit ToolPalette(QWidget* parent = nullptr);

    QToolBar* bar(Bar which) const { return bars_[std::size_t(which)]; }
    // Shared pages when `wide`, one page a bar otherwise (nothing happens when
    // the layout is already so).
    void arrange(bool wide);
    bool sharesPages() const { return shared_; }
    // The width two bars side by side need.
    int sharedWidth() const;
    // Brings the page holding the tool bar to the front (the free pen is in use).
    void showToolPage();

private:
    void clearPages();

    std::array<QToolBar*, 4> bars_{};
    bool shared_ = false;
    bool arranged_ = false;
};

} // namespace veltar

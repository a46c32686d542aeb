/*
 * Builds a tab control over four tool bars and rebuilds its pages when the layout changes between
 * two shared pages and one page per bar. The bars live for the palette's whole life and move
 * between pages. arrange keeps the tool page in front across a rebuild when it was in front
 * before.
 */
#include "ui/graph/ToolPalette.h"

#include <QHBoxLayout>
#include <QToolBar>

#include <algorithm>

namespace veltar {

namespace {

// The titles follow the order of ToolPalette::Bar, so an index into bars_ matches its title.
const char16_t* const kBarTitles[] = {u"領域", u"目盛", u"背景", u"ﾂｰﾙ"};

QWidget* PageOf(QToolBar* first, QToolBar* second) {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(first);
    if (second) row->addWidget(second);
    row->addStretch(1);
    return page;
}

} // namespace

ToolPalette::ToolPalette(QWidget* parent) : QTabWidget(parent) {
    setAccessibleName(QStringLiteral("ツールパレット"));
    setDocumentMode(true);
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        bars_[i] = new QToolBar(QString::fromUtf16(kBarTitles[i]), this);
        bars_[i]->setAccessibleName(QString::fromUtf16(kBarTitles[i]));
        bars_[i]->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    arrange(false);
}

int ToolPalette::sharedWidth() const {
    auto widthOf = [this](Bar a, Bar b) {
        return bar(a)->sizeHint().width() + bar(b)->sizeHint().width() + 24;
    };
    return std::max(widthOf(Bar::Area, Bar::Scale), widthOf(Bar::Background, Bar::Tools));
}

void ToolPalette::clearPages() {
    // The bars are moved back to the palette first, so deleting a page does not delete the bars it
    // holds.
    for (QToolBar* b : bars_) b->setParent(this);
    while (count() > 0) {
        QWidget* page = widget(0);
        removeTab(0);
        delete page;
    }
}

void ToolPalette::arrange(bool wide) {
    // The first call always builds pages; later calls with an unchanged layout do nothing.
    if (arranged_ && wide == shared_) return;
    // Whether the tool bar's page was in front is noted before the pages are destroyed.
    const bool toolsInFront = arranged_ && currentWidget() && currentWidget()->isAncestorOf(bar(Bar::Tools));
    arranged_ = true;
    shared_ = wide;
    clearPages();
    if (wide) {
        addTab(PageOf(bar(Bar::Area), bar(Bar::Scale)), QStringLiteral("  領域 / 目盛  "));
        addTab(PageOf(bar(Bar::Background), bar(Bar::Tools)), QStringLiteral("  背景 / ﾂｰﾙ  "));
    } else {
        for (std::size_t i = 0; i < bars_.size(); ++i)
            addTab(PageOf(bars_[i], nullptr), QString::fromUtf16(kBarTitles[i]));
    }
    // Changing a widget's parent hides it, so each bar is shown again after the reparenting.
    for (QToolBar* b : bars_) b->show();
    if (toolsInFront) showToolPage();
}

void ToolPalette::showToolPage() {
    for (int i = 0; i < count(); ++i)
        if (widget(i)->isAncestorOf(bar(Bar::Tools))) setCurrentIndex(i);
}

} // namespace veltar

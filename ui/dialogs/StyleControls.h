#pragma once
// The style controls the property dialogs share: a colour button (the style
// palette's colours offered as the standard colour dialog's custom colours),
// and width and line-style lists whose entries are pictures of the line they
// draw.  Colours are document colour values (0xBBGGRR).

#include <QComboBox>
#include <QPushButton>

#include <cstdint>

namespace veltar {

class ColourButton : public QPushButton {
    Q_OBJECT

public:
    ColourButton(const QString& caption, QWidget* parent = nullptr);
    std::int32_t colour() const { return colour_; }
    void setColour(std::int32_t colour);

signals:
    void colourChanged(std::int32_t colour);

private:
    void choose();
    std::int32_t colour_ = 0;
};

QColor ToQColor(std::int32_t colour);
std::int32_t FromQColor(const QColor& colour);

// Width numbers 0..8; the item index is the number.
QComboBox* NewWidthList(const QString& caption, QWidget* parent);
// Line-style numbers 0..4 (none, solid, dash, dot, dash-dot); index = number.
QComboBox* NewLineStyleList(const QString& caption, QWidget* parent);

} // namespace veltar

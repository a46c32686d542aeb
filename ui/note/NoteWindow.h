#pragma once
// TdocForm: the note window ("ノート"), a tool window with the pages
// "ステッカー" (the sticker texts and the defaults of new stickers),
// "スクリプト" (the script blocks without their "#", with the insertion
// menu), "テーブル" (the table page) and "メモ" (the memo).  The sticker and
// script pages and the memo are copies: "O K" and "適用" hand them to
// ApplyNote (one undo snapshot each); a script that does not compile keeps
// the window open and the previous scripts in force.  "ｷｬﾝｾﾙ" closes
// without applying.  A page's tab is shown in colour while it holds text.
// At most one note window exists; it closes when the document is replaced.

#include "document/Stickers.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace veltar {

class ColourButton;
class DocumentController;
class NoteTable;

enum class NotePage { Stickers = 0, Scripts = 1, Table = 2, Memo = 3 };

class TdocForm : public QDialog {
    Q_OBJECT

public:
    explicit TdocForm(DocumentController& controller, QWidget* parent = nullptr);

    // The work of "適用" and "O K": true when the scripts compiled.
    bool ApplyNote();
    void setPage(NotePage page);
    NotePage page() const;

    QTabWidget* pages() const { return pages_; }
    QPlainTextEdit* stickerEdit() const { return stickerEdit_; }
    QPlainTextEdit* scriptEdit() const { return scriptEdit_; }
    QPlainTextEdit* memoEdit() const { return memoEdit_; }
    NoteTable* table() const { return table_; }
    QMenu* insertMenu() const { return insertMenu_; }
    QComboBox* styleList() const { return style_; }
    QComboBox* backgroundList() const { return background_; }
    QComboBox* sizeList() const { return size_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* applyButton() const { return apply_; }
    QPushButton* cancelButton() const { return cancel_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildStickerPage();
    QWidget* buildScriptPage();
    QWidget* buildMemoPage();
    void buildButtons(QWidget* bar);
    void fillPages();
    void showStickerDefaults(const StickerDefaults& defaults);
    StickerDefaults stickerDefaults() const;
    void markFilledPages();

    DocumentController& controller_;
    QTabWidget* pages_ = nullptr;
    QPlainTextEdit* stickerEdit_ = nullptr;
    QPlainTextEdit* scriptEdit_ = nullptr;
    QPlainTextEdit* memoEdit_ = nullptr;
    NoteTable* table_ = nullptr;
    QMenu* insertMenu_ = nullptr;
    QComboBox* style_ = nullptr;
    QComboBox* background_ = nullptr;
    ColourButton* textColour_ = nullptr;
    QComboBox* size_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* cancel_ = nullptr;
    int mlHeight = 24; // the sticker font height the size list last accepted (points)
};

// Opens the note window, or brings the open one to the front; on `page` when
// given, else on the page it showed last.
TdocForm* OpenNoteWindow(DocumentController& controller, std::optional<NotePage> page = std::nullopt,
                         QWidget* parent = nullptr);

} // namespace veltar

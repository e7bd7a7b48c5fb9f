#pragma once

// The panel that shows the composed tag: plain text, wrapped at its width (inside a word
// when a word is longer than a line), clipped at its height, never scrolled. Only the lines
// that can be seen are laid out, so a tag of many megabytes shows at once.

#include <QString>
#include <QWidget>
#include <memory>

class QTextLayout;

namespace quorvel {

class ScreenReaderNotice;

class ResultPanel : public QWidget {
    Q_OBJECT

public:
    explicit ResultPanel(QWidget* parent = nullptr);
    ~ResultPanel() override;

    const QString& text() const { return text_; }
    void setText(const QString& text);

    // The lines as laid out for showing, the last of them possibly cut by the bottom edge.
    QStringList visibleLines();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const QTextLayout& VisibleLayout();

    ScreenReaderNotice* const notice_; // tells a screen reader each new text
    QString text_;
    std::unique_ptr<QTextLayout> layout_; // the visible lines; rebuilt when stale
};

} // namespace quorvel

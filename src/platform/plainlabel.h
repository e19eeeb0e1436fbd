#pragma once

#include <QLabel>

// A label that shows plain text only. The program's texts break lines with CR, which
// the label keeps as its caption and shows as a line break.
class PlainLabel : public QLabel {
    Q_OBJECT
public:
    explicit PlainLabel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }

private:
    QString m_caption;
};

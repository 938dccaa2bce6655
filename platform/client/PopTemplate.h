// The base of the modeless popups.
#pragma once

#include <QDialog>

class CPopTemplate : public QDialog {
    Q_OBJECT
public:
    explicit CPopTemplate(QWidget* parent, int id = -1);

    void moveToCenter(); // over the parent's window

public slots:
    void show(); // centred, raised and without blocking
};

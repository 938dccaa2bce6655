// The list of what stopped a save.
#pragma once

#include "PopTemplate.h"

#include <memory>

// Shows a caption and a foldable list of errors: Init fills it before it is shown, and SignOK
// follows an accept but not a reject.
class Ui_CPopMessageBoxErrors;

class CPopMessageBoxErrors : public CPopTemplate {
    Q_OBJECT
public:
    explicit CPopMessageBoxErrors(QWidget* parent);
    // Defined in the source file, where the form's class is complete, as unique_ptr needs to
    // delete it.
    ~CPopMessageBoxErrors() override;

    void Init(const QString& caption, const QStringList& errors);
    void Clear() {}

signals:
    void SignOK();

public slots:
    void On_pressedPushButton();
    void On_Accept();
    void On_Reject();

private:
    void ShowDetails(bool shown);

    std::unique_ptr<Ui_CPopMessageBoxErrors> ui;
};

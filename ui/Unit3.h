#pragma once

#include "Program.h"

#include "Form.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;

// The end window: the final score, and play again, change the tables or stop.
class TForm3 final : public ui::Form {
    Q_OBJECT

public:
    explicit TForm3(ui::Program& program);

    QLabel* Label1;
    QLabel* Label2;
    QGroupBox* RadioGroup1;
    QPushButton* BitBtn1;

    // The selected item, -1 when none is.
    int ItemIndex() const;

private:
    void FormShow() override;
    void FormClose() override;
    void BitBtn1Click();

    ui::Program& program;
    QButtonGroup* items;
};

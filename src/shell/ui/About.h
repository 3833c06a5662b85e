#pragma once
// The About window: program title and version; its OK button closes it.

#include <QDialog>

namespace pelix {

class About : public QDialog {
    Q_OBJECT
public:
    explicit About(QWidget* parent = nullptr);
};

} // namespace pelix

#pragma once
// The regional settings the windows read and write numbers with: the decimal separator, which
// they pass to every call of the core. The application holds the one they use, read when it
// starts and again at each locale change; texts already shown stay as they are.

#include <QObject>

class RegionalSettings : public QObject {
    Q_OBJECT
public:
    // Reads the user's settings and becomes the current one.
    explicit RegionalSettings(QObject* parent = nullptr);
    ~RegionalSettings() override;

    // The one the windows use: the application's, as long as a Application exists.
    static RegionalSettings& current();

    char decimalSeparator() const { return decimalSeparator_; }
    // Tests choose the separator; the next re-read replaces it.
    void setDecimalSeparator(char separator) { decimalSeparator_ = separator; }
    void reread();

private:
    char decimalSeparator_;
};

#pragma once
// A started main window whose program folder is a fresh copy of the shipped files (the
// materials file may be rewritten) and whose user configuration folder is empty, with the
// wavelength 0.65 um and one wavelength.
#include "arcolux_paths.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "../refractive/fixture_reader.h"
#include "mainwindow/form1.h"
#include "mainwindow/startup.h"
#include "platform/environment.h"
#include "support/ui_test.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/txtLambda.h"

class RefractiveWindow : public UiTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(config.isValid());
        for (const char* name : {"Dispersion.rxi", "DispersionBackup.rxi"})
            ASSERT_TRUE(QFile::copy(QString(ARCOLUX_DATA_DIR) + "/" + name, programFile(name)));
        tk::setScreenSize(1024, 768);
        tk::setProgramFolder(folder.path());
        tk::setUserConfigFolder(configFolder());
        f = std::make_unique<Form1>();
        ASSERT_TRUE(Form_Load(*f));
        f->show();
        cboWave(*f).setText("1");
        setWavelength("0.65");
    }
    void TearDown() override
    {
        f.reset();
        UiTest::TearDown();
    }

    QString programFile(const QString& name) const { return folder.path() + "/" + name; }
    QString configFolder() const { return config.path() + "/Arcolux"; }

    void setWavelength(const QString& text)
    {
        txtLambda(*f).setText(text);
        txtLambda(*f).setBackColor(tk::kWhite);
    }

public:
    // Clicks an item whose handler shows the dialog D; the user edits it and presses its OK.
    template <class D>
    void clickWithDialog(tk::MenuItem& item, std::function<void(D&)> edit = {})
    {
        script().expectDialog(f->dialog<D>().objectName(), [this, edit](QWidget&) {
            D& d = f->dialog<D>();
            if (edit)
                edit(d);
            d.OKButton.userClick();
        });
        item.userClick();
    }

    QTemporaryDir folder, config;
    std::unique_ptr<Form1> f;
};

// A reference value of tests/fixtures/refractive/index_models.txt.
inline double reference(const std::string& model, const std::vector<std::string>& inputs, int column = 0)
{
    for (const auto& c : model_cases(model))
        if (c.inputs == inputs)
            return c.expected[static_cast<std::size_t>(column)];
    ADD_FAILURE() << "no reference value " << model;
    return 0;
}

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/mod_main.h"

#include "ui/main/frm_main.h"
#include "ui/main/qt_text.h"
#include "ui/main/result_panel.h"
#include "ui/main/text_box.h"
#include "ui/main/warning_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QRadioButton>
#include <algorithm>
#include <malloc.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace quorvel {
namespace {

CheckValue ValueOf(const QCheckBox* box) {
    return box->isChecked() ? kChecked : kUnchecked;
}

void SetValue(QCheckBox* box, CheckValue value) {
    box->setChecked(value == kChecked);
}

// Generate copies the texts four times (the form's values, the closing text, the result code
// and the panel's text), and Export once more as UTF-8: ten bytes for each code unit.
constexpr qsizetype kCommandBytesPerUnit = 10;
// Below this the heap's memory is at hand anyway. The memory is readied in pieces that
// glibc takes from the heap (each below M_MMAP_THRESHOLD), up to the most that it keeps.
constexpr qsizetype kLeastMemoryReadied = 1024 * 1024;
constexpr qsizetype kMostMemoryReadied = 128 * 1024 * 1024;
constexpr qsizetype kPieceReadied = 8 * 1024 * 1024;
constexpr int kLargestHeapBlock = 32 * 1024 * 1024; // glibc's own upper bound for it

// glibc maps a block of megabytes afresh each time and unmaps it when freed, so each command
// would fault in each page of each copy again. Kept in the heap, as glibc itself keeps them
// once a large block has been freed (it then raises these two limits to the block's size,
// and to twice that), the pages serve the next command. Set only once a text is that large:
// kept from the start, the heap would also keep what the start-up frees.
void KeepLargeBlocksInTheHeap() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, int{kMostMemoryReadied});
#endif
}

// Writes once to each page of `bytes` taken from the heap and gives them back to it, which
// keeps them: the first command that needs them finds them mapped.
void FaultIn(qsizetype bytes) {
    const qsizetype page = sysconf(_SC_PAGESIZE);
    std::vector<std::unique_ptr<char[]>> pieces; // all held until the last, then freed as one
    for (qsizetype done = 0; done < bytes; done += kPieceReadied) {
        pieces.push_back(std::make_unique_for_overwrite<char[]>(std::size_t{kPieceReadied}));
        volatile char* const pages = pieces.back().get(); // the writes are the point
        for (qsizetype at = 0; at < kPieceReadied; at += page) {
            pages[at] = 0;
        }
    }
}

} // namespace

// A box that takes megabytes at once (a paste) no longer lays them out, so the memory the
// commands on them will copy them into has not been touched yet, and the first Generate
// would wait for the kernel to fault in each page of each copy: at 1 MiB some 2,000 of them,
// 4 ms. They are faulted in here, as the text arrives, once for each new size.
void modMain::ReadyMemoryForTexts(qsizetype units) {
    const qsizetype wanted = std::min(units * kCommandBytesPerUnit, kMostMemoryReadied);
    if (wanted < kLeastMemoryReadied || wanted <= memoryReady_) {
        return;
    }
    if (memoryReady_ == 0) {
        KeepLargeBlocksInTheHeap();
    }
    FaultIn(wanted);
    memoryReady_ = wanted;
}

FormValues ReadFormValues(const frmMain& form) {
    FormValues values;
    values.cboProtocolListIndex = static_cast<ListIndex>(form.cboProtocol->currentIndex());
    values.cboProtocolText = ToU16(form.cboProtocol->currentText());
    values.txtURL = ToU16(form.txtURL->text());
    values.optTarget3 = form.optTarget3->isChecked();
    values.optTarget2 = form.optTarget2->isChecked();
    values.optTarget1 = form.optTarget1->isChecked();
    values.cmbTarget = ToU16(form.cmbTarget->currentText());
    values.txtTarget = ToU16(form.txtTarget->text());
    values.chkJavaEnable = ValueOf(form.chkJavaEnable);
    values.txtJava = ToU16(form.txtJava->text());
    values.txtExtraOver = ToU16(form.txtExtraOver->text());
    values.chkJava1 = ValueOf(form.chkJava1);
    values.txtJavaOut = ToU16(form.txtJavaOut->text());
    values.txtExtraOut = ToU16(form.txtExtraOut->text());
    values.chkAddCode = ValueOf(form.chkAddCode);
    values.txtAddCode = ToU16(form.txtAddCode->text());
    values.chkBetween = ValueOf(form.chkBetween);
    values.txtBetween = ToU16(form.txtBetween->text());
    return values;
}

void modMain::GenerateCode() {
    TextSpans typed;
    if (ComposeAnchor(ReadFormValues(form_), codeParts_, typed) == ComposeOutcome::MissingURL) {
        ShowWarning(&form_, ToQString(kMissingURLText), ToQString(kMissingURLTitle));
        return;
    }
    form_.lblResult->setText(ToQString(codeParts_.ResultCode), typed);
}

// One ownership change: setting the text replaces every format the clipboard held, so no
// separate clear is needed (and a clear followed by a set crashes some compositors).
void modMain::ExportToClipboard() {
    QGuiApplication::clipboard()->setText(form_.lblResult->text());
}

// The assignments run in this order, and each change of a check box or option button runs
// that control's rule just as a click would.
void modMain::ResetForm() {
    const FormValues start = StartingFormValues();
    form_.cboProtocol->setCurrentIndex(start.cboProtocolListIndex);
    form_.txtURL->setText(ToQString(start.txtURL));
    form_.txtJava->setText(ToQString(start.txtJava));
    form_.txtAddCode->setText(ToQString(start.txtAddCode));
    form_.optTarget3->setChecked(start.optTarget3);
    SetValue(form_.chkJavaEnable, start.chkJavaEnable);
    SetValue(form_.chkJava1, start.chkJava1);
    SetValue(form_.chkAddCode, start.chkAddCode);
    form_.txtTarget->setText(ToQString(start.txtTarget));
    form_.lblResult->setText(QString());
    SetValue(form_.chkBetween, start.chkBetween);
    form_.txtBetween->setText(ToQString(start.txtBetween));
    form_.txtJavaOut->setText(ToQString(start.txtJavaOut));
    form_.txtExtraOut->setText(ToQString(start.txtExtraOut));
    form_.txtExtraOver->setText(ToQString(start.txtExtraOver));
    form_.cmbTarget->setCurrentIndex(kStartingTargetIndex);
}

void modMain::ExitProgram() {
    QCoreApplication::exit(0);
}

} // namespace quorvel

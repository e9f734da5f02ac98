// The paper a print document takes: the printer's own, the desktop's, or one chosen by name.
#pragma once

#include <QList>
#include <QPageSize>
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace glyphora {

/// The desktop's paper: Letter where its locale's paper (LC_PAPER) is 216 x 279 mm, A4
/// elsewhere; what a PDF is printed on unless a paper is chosen.
QPageSize DesktopPaper();

/// The page size `key` names (QPageSize::key: "A4", "Letter", "Legal"; letter case ignored)
/// among `offered`, then among Qt's standard sizes; nullopt for no such size.
std::optional<QPageSize> PaperNamed(const std::string& key, const QList<QPageSize>& offered = {});

/// A paper the Print Options window offers: its key ("" for the printer's or desktop's own) and
/// what the list shows.
struct PaperChoice {
    std::string key;
    QString label;
};

/// The papers offered for a printer ("" when none is installed, a PDF is printed): its own
/// paper (or the desktop's) first, naming it, then A4 and Letter, then every other size the
/// printer takes.
std::vector<PaperChoice> PaperChoices(const QString& printerName);

} // namespace glyphora

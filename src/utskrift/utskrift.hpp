#pragma once
// The print window's page-to-PDF jobs: each rectangle of the laid-out page
// becomes one PDF, jobs in turn on the main loop, their files in a private
// folder that is removed when the job ends.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "grunn/resultat.hpp"

typedef struct _GtkWidget GtkWidget;

namespace vuzuv::utskrift {

// The print window's label, and the one command and two events it may use.
inline constexpr std::string_view vindusetikett = "utskrift";
inline constexpr std::string_view pdfkommando = "utskrift_pdf";
inline constexpr std::string_view klar_hendelse = "utskrift-klar";
inline constexpr std::string_view svar_hendelse = "utskrift-svar";

inline constexpr std::string_view bare_utskriftsvinduet = "Bare utskriftsvinduet lager PDF.";

// Main thread only. Prints every rectangle of the page in `webvisning`, in
// order, and answers one PDF (Base64) per rectangle, or the first failure.
// Jobs given while one runs wait for it.
void lag_pdfer(GtkWidget* webvisning, std::vector<std::array<double, 4>> sider,
               std::function<void(Resultat<std::vector<std::string>>)> ferdig);

}  // namespace vuzuv::utskrift

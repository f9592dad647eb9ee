// SPDX-License-Identifier: GPL-3.0-or-later
// The package's maker as a script of its own, numora-scorm.js, which the teacher's dialog
// loads when "Pour l'ENT (SCORM)" is pressed: a pupil's page never loads it.
import { scormPackage } from "./scormPackage";

declare global {
    var NumoraScorm: { scormPackage: typeof scormPackage } | undefined;
}

globalThis.NumoraScorm = { scormPackage };

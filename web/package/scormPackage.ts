// SPDX-License-Identifier: GPL-3.0-or-later
// The package for a school's learning platform (SCORM 1.2): the page's own files with
// imsmanifest.xml beside them at the zip's root, where Moodle looks for it. One
// organization, one item whose parameters carry the class's choice and options as a class
// link's fragment does, and one resource, a SCO, that lists every file. Made by the
// teacher's dialog in the browser and by the build (web/build.mjs), with fflate.
import { strToU8, zipSync } from "fflate";

const escaped = (text: string) =>
    text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");

// The manifest of a package titled `title`, launched at `launch` with `parameters` (a
// fragment, "#choix=…", or ""), holding `files`.
export function scormManifest(
    title: string,
    launch: string,
    parameters: string,
    files: string[],
): string {
    const listed = files.map((file) => `      <file href="${escaped(file)}"/>`).join("\n");
    const given = parameters === "" ? "" : ` parameters="${escaped(parameters)}"`;
    return `<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="numora" version="1.0"
    xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
    xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="numora-organization">
    <organization identifier="numora-organization">
      <title>${escaped(title)}</title>
      <item identifier="numora-item" identifierref="numora-page" isvisible="true"${given}>
        <title>${escaped(title)}</title>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="numora-page" type="webcontent" adlcp:scormtype="sco" href="${escaped(launch)}">
${listed}
    </resource>
  </resources>
</manifest>
`;
}

// The zip: the manifest, then the files, stored as they are given. The dates are fixed,
// so that the same files make the same package.
export function scormPackage(
    title: string,
    launch: string,
    parameters: string,
    files: Record<string, Uint8Array>,
): Uint8Array {
    const names = Object.keys(files).sort();
    const entries: Record<string, Uint8Array> = {
        "imsmanifest.xml": strToU8(scormManifest(title, launch, parameters, names)),
    };
    for (const name of names) entries[name] = files[name];
    return zipSync(entries, { level: 9, mtime: new Date(Date.UTC(2026, 0, 1)) });
}

// SPDX-License-Identifier: GPL-3.0-or-later
// A file the page makes, downloaded under its name: the bilan for a spreadsheet, the
// package for a school's platform.
export function download(file: Blob, name: string): void {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(file);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
}

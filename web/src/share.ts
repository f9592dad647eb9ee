// SPDX-License-Identifier: GPL-3.0-or-later
// The class link: the page's address with the ticked tables in its fragment. Pupils who
// open it find those tables ticked.
import type { Core } from "./core";
import { showModal } from "./dialogs";

export function shareLink(core: Core): void {
    const dialog = document.getElementById("link") as HTMLDialogElement;
    const address = document.getElementById("link-address") as HTMLInputElement;
    document.getElementById("share")!.addEventListener("click", async () => {
        address.value = `${location.href.split("#")[0]}#${core.fragment()}`;
        await showModal(dialog);
    });
    document.getElementById("link-copy")!.addEventListener("click", async () => {
        address.select();
        try {
            await navigator.clipboard.writeText(address.value);
        } catch {
            document.execCommand("copy");
        }
    });
}

// The installable app: the service worker that keeps every file of the page for use without
// the network, and the files that the system hands an installed app (the manifest's file
// handlers). The single-file page (which carries its module itself) has neither.

export function installApp(openGiven) {
    if (!globalThis.VentrikWasm && 'serviceWorker' in navigator && location.protocol !== 'file:')
        navigator.serviceWorker.register('service-worker.js').catch(error => console.error(error));
    if ('launchQueue' in window)
        window.launchQueue.setConsumer(async ({ files }) => {
            for (const handle of files)
                await openGiven(handle);
        });
}

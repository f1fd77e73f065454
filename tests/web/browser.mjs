// The page served and opened in Debian's headless Chromium, as the page's test and its
// benchmark both drive it:
//   const { origin, close } = await servePage(PAGE_DIR);
//   const { browser, close } = await launchChromium({ windowSize: "1100,900" });
// The server answers on 127.0.0.1 from PAGE_DIR alone, with the types a browser wants (a .wasm
// is compiled while it streams in only as application/wasm). Chromium runs on a profile of
// its own, removed when it closes, and with nothing that reaches past this machine.
import { createServer } from "node:http";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";
import puppeteer from "puppeteer-core";

const types = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".css": "text/css",
  ".wasm": "application/wasm",
};

export async function servePage(pageDir) {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname)).replace(/^\/+/, "");
    try {
      const body = readFileSync(join(pageDir, path || "index.html"));
      response.writeHead(200, { "Content-Type": types[extname(path)] ?? "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    close: () => server.close(),
  };
}

// CHROMIUM names another browser than Debian's.
export async function launchChromium({ windowSize } = {}) {
  const profile = mkdtempSync(join(tmpdir(), "kelvor-chromium-"));
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`];
  if (windowSize) args.push(`--window-size=${windowSize}`);
  // Chromium will not start as root inside its sandbox; a user's never needs this.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium", headless: true, args, userDataDir: profile,
  });
  return {
    browser,
    close: async () => {
      try {
        await browser.close();
      } finally {
        rmSync(profile, { recursive: true, force: true });
      }
    },
  };
}

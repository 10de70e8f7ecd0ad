import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";
import { pdfjsFiler } from "./scripts/pdfjsfiler";

// The build is baked into the host binary and served from vuzuv://app/.
export default defineConfig({
  plugins: [react(), pdfjsFiler()],
  base: "/",
  build: {
    outDir: "dist",
    emptyOutDir: true,
    target: "es2022",
    assetsInlineLimit: 0,
    modulePreload: { polyfill: false },
    chunkSizeWarningLimit: 4096,
  },
  worker: { format: "es" },
  test: {
    include: ["src/**/*.test.ts", "src/**/*.test.tsx"],
    environment: "node",
    // Generous: some tests run LibreOffice or inflate large parts, and CI may have two cores.
    testTimeout: 120000,
    // pdf.js's legacy build is the one that runs under Node.
    alias: [{ find: /^pdfjs-dist$/, replacement: "pdfjs-dist/legacy/build/pdf.mjs" }],
  },
});

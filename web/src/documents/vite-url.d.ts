// Vite turns an import with "?url" into the address of the emitted asset.
declare module "*?url" {
  const adresse: string;
  export default adresse;
}

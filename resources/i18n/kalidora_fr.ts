<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>kalidora</name>
    <message>
        <source>Preparando el estudio…</source>
        <translation>Préparation de l’atelier…</translation>
    </message>
    <message>
        <source>Editor de mundos y mapas · preparando packs, objetos y texturas</source>
        <translation>Éditeur de mondes et de cartes · préparation des packs, objets et textures</translation>
    </message>
    <message>
        <source>Cerrar aviso</source>
        <translation>Fermer l’avis</translation>
    </message>
    <message>
        <source>Mapa guardado</source>
        <translation>Carte enregistrée</translation>
    </message>
    <message>
        <source>No se pudo guardar: {msg}</source>
        <translation>Enregistrement impossible : {msg}</translation>
    </message>
    <message>
        <source>Preparando objetos {done}/{total}</source>
        <translation>Préparation des objets {done}/{total}</translation>
    </message>
    <message>
        <source>Autoguardado {time}</source>
        <translation>Sauvegarde auto {time}</translation>
    </message>
    <message>
        <source>Pincel · {material} — arrastra para pintar</source>
        <translation>Pinceau · {material} — glisser pour peindre</translation>
    </message>
    <message>
        <source>Sesión anterior recuperada</source>
        <translation>Session précédente récupérée</translation>
    </message>
    <message>
        <source>Césped</source>
        <translation>Herbe</translation>
    </message>
    <message>
        <source>Tierra</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>Agua</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Deshacer: {name}</source>
        <translation>Annuler : {name}</translation>
    </message>
    <message>
        <source>Kalidora Maps</source>
        <translation>Kalidora Maps</translation>
    </message>
    <message>
        <source>KALIDORA MAPS — editor de mapas isométricos</source>
        <translation>KALIDORA MAPS — éditeur de cartes isométriques</translation>
    </message>
    <message>
        <source>error al arrancar Kalidora Maps</source>
        <translation>erreur au démarrage de Kalidora Maps</translation>
    </message>
    <message>
        <source>ruta vacía</source>
        <translation>chemin vide</translation>
    </message>
    <message>
        <source>no se pudo leer: </source>
        <translation>lecture impossible : </translation>
    </message>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>el archivo no es texto UTF-8</source>
        <translation>le fichier n’est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>el proyecto es demasiado grande</source>
        <translation>le projet est trop volumineux</translation>
    </message>
    <message>
        <source>no se pudo escribir: </source>
        <translation>écriture impossible : </translation>
    </message>
    <message>
        <source>base64 inválido: </source>
        <translation>base64 invalide : </translation>
    </message>
    <message>
        <source>el archivo supera el límite de 128 MB</source>
        <translation>le fichier dépasse la limite de 128 Mo</translation>
    </message>
    <message>
        <source>el contenido no es un PNG válido</source>
        <translation>le contenu n’est pas un PNG valide</translation>
    </message>
    <message>
        <source>el contenido no es un paquete ZIP válido</source>
        <translation>le contenu n’est pas un paquet ZIP valide</translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>le dossier n’existe pas</translation>
    </message>
    <message>
        <source>no se pudo leer el asset: </source>
        <translation>lecture de l’asset impossible : </translation>
    </message>
    <message>
        <source>el asset supera el límite de 96 MB</source>
        <translation>l’asset dépasse la limite de 96 Mo</translation>
    </message>
    <message>
        <source>formato de asset no admitido</source>
        <translation>format d’asset non pris en charge</translation>
    </message>
    <message>
        <source>sin carpeta de datos: </source>
        <translation>pas de dossier de données : </translation>
    </message>
    <message>
        <source>el autoguardado es demasiado grande</source>
        <translation>la sauvegarde automatique est trop volumineuse</translation>
    </message>
    <message>
        <source>ruta de asset no válida: </source>
        <translation>chemin d’asset invalide : </translation>
    </message>
    <message>
        <source>no se encontró: </source>
        <translation>introuvable : </translation>
    </message>
    <message>
        <source>no se pudo crear la carpeta de </source>
        <translation>impossible de créer le dossier de </translation>
    </message>
    <message>
        <source>autoguardado: </source>
        <translation>sauvegarde auto : </translation>
    </message>
    <message>
        <source>Profundidad 2.5D</source>
        <translation>Profondeur 2.5D</translation>
    </message>
    <message>
        <source>Sombras</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>El archivo no es un mapa de Kalidora Maps</source>
        <translation>Le fichier n’est pas une carte Kalidora Maps</translation>
    </message>
    <message>
        <source>Abrir mapa o mundo</source>
        <translation>Ouvrir une carte ou un monde</translation>
    </message>
    <message>
        <source>Mapa o mundo Kalidora</source>
        <translation>Carte ou monde Kalidora</translation>
    </message>
    <message>
        <source>Mapa Kalidora</source>
        <translation>Carte Kalidora</translation>
    </message>
    <message>
        <source>Mundo Kalidora</source>
        <translation>Monde Kalidora</translation>
    </message>
    <message>
        <source>Guardar mapa</source>
        <translation>Enregistrer la carte</translation>
    </message>
    <message>
        <source>Guardar mundo</source>
        <translation>Enregistrer le monde</translation>
    </message>
    <message>
        <source>Exportar proyecto para Kalidora Studio</source>
        <translation>Exporter le projet pour Kalidora Studio</translation>
    </message>
    <message>
        <source>Proyecto Kalidora</source>
        <translation>Projet Kalidora</translation>
    </message>
    <message>
        <source>Carpeta para exportar</source>
        <translation>Dossier d’exportation</translation>
    </message>
    <message>
        <source>Cargar carpeta de objetos</source>
        <translation>Charger un dossier d’objets</translation>
    </message>
    <message>
        <source>Los assets de disco solo están disponibles en la app</source>
        <translation>Les assets sur disque ne sont disponibles que dans l’application</translation>
    </message>
    <message>
        <source>Pack isométrico</source>
        <translation>Pack isométrique</translation>
    </message>
    <message>
        <source>Cenital</source>
        <translation>Vue de dessus</translation>
    </message>
    <message>
        <source>Estudio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Arte</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Aldea de ejemplo</source>
        <translation>Village d’exemple</translation>
    </message>
    <message>
        <source>Mapa sin título</source>
        <translation>Carte sans titre</translation>
    </message>
    <message>
        <source>no se pudo cargar </source>
        <translation>impossible de charger </translation>
    </message>
    <message>
        <source>assets de disco fuera de la app</source>
        <translation>assets sur disque hors de l’application</translation>
    </message>
    <message>
        <source>Mi carpeta</source>
        <translation>Mon dossier</translation>
    </message>
    <message>
        <source>No hay objetos nuevos en esa carpeta</source>
        <translation>Aucun nouvel objet dans ce dossier</translation>
    </message>
    <message>
        <source>Casas</source>
        <translation>Maisons</translation>
    </message>
    <message>
        <source>Comercios</source>
        <translation>Commerces</translation>
    </message>
    <message>
        <source>Torres</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Parques</source>
        <translation>Parcs</translation>
    </message>
    <message>
        <source>Jardines</source>
        <translation>Jardins</translation>
    </message>
    <message>
        <source>Patios</source>
        <translation>Cours</translation>
    </message>
    <message>
        <source>Canchas</source>
        <translation>Terrains de sport</translation>
    </message>
    <message>
        <source>Plazas</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Tejados</source>
        <translation>Toits</translation>
    </message>
    <message>
        <source>sin tejado</source>
        <translation>sans toit</translation>
    </message>
    <message>
        <source>Mapa 1</source>
        <translation>Carte 1</translation>
    </message>
    <message>
        <source>Escena creada y añadida al proyecto</source>
        <translation>Scène créée et ajoutée au projet</translation>
    </message>
    <message>
        <source>Escena generada · semilla {seed}</source>
        <translation>Scène générée · graine {seed}</translation>
    </message>
    <message>
        <source>Rehacer: {name}</source>
        <translation>Rétablir : {name}</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rehacer</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Añadir objeto</source>
        <translation>Ajouter un objet</translation>
    </message>
    <message>
        <source>Mover objeto</source>
        <translation>Déplacer l’objet</translation>
    </message>
    <message>
        <source>Mover {n} objetos</source>
        <translation>Déplacer {n} objets</translation>
    </message>
    <message>
        <source>Clonar objeto</source>
        <translation>Cloner l’objet</translation>
    </message>
    <message>
        <source>Clonar {n} objetos</source>
        <translation>Cloner {n} objets</translation>
    </message>
    <message>
        <source>Escalar objeto</source>
        <translation>Mettre l’objet à l’échelle</translation>
    </message>
    <message>
        <source>Rotar objeto</source>
        <translation>Faire pivoter l’objet</translation>
    </message>
    <message>
        <source>Editar objeto</source>
        <translation>Modifier l’objet</translation>
    </message>
    <message>
        <source>Duplicar objeto</source>
        <translation>Dupliquer l’objet</translation>
    </message>
    <message>
        <source>Duplicar {n} objetos</source>
        <translation>Dupliquer {n} objets</translation>
    </message>
    <message>
        <source>Eliminar objeto</source>
        <translation>Supprimer l’objet</translation>
    </message>
    <message>
        <source>Eliminar {n} objetos</source>
        <translation>Supprimer {n} objets</translation>
    </message>
    <message>
        <source>Reordenar objeto</source>
        <translation>Réordonner l’objet</translation>
    </message>
    <message>
        <source>Mostrar objeto</source>
        <translation>Afficher l’objet</translation>
    </message>
    <message>
        <source>Ocultar objeto</source>
        <translation>Masquer l’objet</translation>
    </message>
    <message>
        <source>Alinear objetos</source>
        <translation>Aligner les objets</translation>
    </message>
    <message>
        <source>Centrar objetos</source>
        <translation>Centrer les objets</translation>
    </message>
    <message>
        <source>Distribuir en horizontal</source>
        <translation>Répartir horizontalement</translation>
    </message>
    <message>
        <source>Distribuir en vertical</source>
        <translation>Répartir verticalement</translation>
    </message>
    <message>
        <source>Formación de {n}</source>
        <translation>Formation de {n}</translation>
    </message>
    <message>
        <source>Rellenar con {n} objetos</source>
        <translation>Remplir avec {n} objets</translation>
    </message>
    <message>
        <source>Dispersar objeto</source>
        <translation>Disperser l’objet</translation>
    </message>
    <message>
        <source>Dispersar {n} objetos</source>
        <translation>Disperser {n} objets</translation>
    </message>
    <message>
        <source>Pincel de terreno</source>
        <translation>Pinceau de terrain</translation>
    </message>
    <message>
        <source>{name} trazado</source>
        <translation>{name} tracé</translation>
    </message>
    <message>
        <source>Añadir muro</source>
        <translation>Ajouter un mur</translation>
    </message>
    <message>
        <source>Crear sala</source>
        <translation>Créer une salle</translation>
    </message>
    <message>
        <source>Añadir puerta</source>
        <translation>Ajouter une porte</translation>
    </message>
    <message>
        <source>Mover muro</source>
        <translation>Déplacer le mur</translation>
    </message>
    <message>
        <source>Mover puerta</source>
        <translation>Déplacer la porte</translation>
    </message>
    <message>
        <source>Mover tejado</source>
        <translation>Déplacer le toit</translation>
    </message>
    <message>
        <source>Mostrar tejado</source>
        <translation>Afficher le toit</translation>
    </message>
    <message>
        <source>Ocultar tejado</source>
        <translation>Masquer le toit</translation>
    </message>
    <message>
        <source>Colocar edificio</source>
        <translation>Placer un bâtiment</translation>
    </message>
    <message>
        <source>Añadir luz</source>
        <translation>Ajouter une lumière</translation>
    </message>
    <message>
        <source>Eliminar luz</source>
        <translation>Supprimer la lumière</translation>
    </message>
    <message>
        <source>Activar sombras</source>
        <translation>Activer les ombres</translation>
    </message>
    <message>
        <source>Quitar sombras</source>
        <translation>Désactiver les ombres</translation>
    </message>
    <message>
        <source>Cambiar rejilla</source>
        <translation>Modifier la grille</translation>
    </message>
    <message>
        <source> — Kalidora Maps</source>
        <translation> — Kalidora Maps</translation>
    </message>
    <message>
        <source>Esto reemplaza el proyecto abierto con otro archivo. ¿Seguir?</source>
        <translation>Cela remplace le projet ouvert par un autre fichier. Continuer ?</translation>
    </message>
    <message>
        <source>Mundo abierto · edita sus escenas y exporta al final</source>
        <translation>Monde ouvert · modifiez ses scènes et exportez à la fin</translation>
    </message>
    <message>
        <source>Mapa añadido al proyecto</source>
        <translation>Carte ajoutée au projet</translation>
    </message>
    <message>
        <source>No se pudo abrir: {msg}</source>
        <translation>Ouverture impossible : {msg}</translation>
    </message>
    <message>
        <source>Abrir carpeta</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Avisos: {msg}</source>
        <translation>Avertissements : {msg}</translation>
    </message>
    <message>
        <source>Cargar carpetas está disponible en la app de escritorio</source>
        <translation>Le chargement de dossiers est disponible dans l’application de bureau</translation>
    </message>
    <message>
        <source>{n} objetos añadidos</source>
        <translation>{n} objets ajoutés</translation>
    </message>
    <message>
        <source>No se pudo cargar la carpeta: {msg}</source>
        <translation>Chargement du dossier impossible : {msg}</translation>
    </message>
    <message>
        <source>{n} objetos</source>
        <translation>{n} objets</translation>
    </message>
    <message>
        <source>1 objeto</source>
        <translation>1 objet</translation>
    </message>
    <message>
        <source>Canvas 2D no disponible</source>
        <translation>Canvas 2D indisponible</translation>
    </message>
    <message>
        <source>Canvas 2D no disponible para luces</source>
        <translation>Canvas 2D indisponible pour les lumières</translation>
    </message>
    <message>
        <source>Camino</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Sendero</source>
        <translation>Sentier</translation>
    </message>
    <message>
        <source>Río</source>
        <translation>Rivière</translation>
    </message>
    <message>
        <source>Cerrar trazo</source>
        <translation>Terminer le tracé</translation>
    </message>
    <message>
        <source>Marca al menos dos puntos para el camino</source>
        <translation>Placez au moins deux points pour le chemin</translation>
    </message>
    <message>
        <source>Trazo cancelado</source>
        <translation>Tracé annulé</translation>
    </message>
    <message>
        <source>Puerta</source>
        <translation>Porte</translation>
    </message>
    <message>
        <source>Muro de </source>
        <translation>Mur en </translation>
    </message>
    <message>
        <source>madera</source>
        <translation>bois</translation>
    </message>
    <message>
        <source>yeso</source>
        <translation>plâtre</translation>
    </message>
    <message>
        <source>piedra</source>
        <translation>pierre</translation>
    </message>
    <message>
        <source>Tejado de </source>
        <translation>Toit en </translation>
    </message>
    <message>
        <source>tablones</source>
        <translation>planches</translation>
    </message>
    <message>
        <source>paja</source>
        <translation>chaume</translation>
    </message>
    <message>
        <source>tejas</source>
        <translation>tuiles</translation>
    </message>
    <message>
        <source>El muro es demasiado corto</source>
        <translation>Le mur est trop court</translation>
    </message>
    <message>
        <source>Arrastra al menos una celda para la sala</source>
        <translation>Faites glisser au moins une case pour la salle</translation>
    </message>
    <message>
        <source>Acerca la puerta a un muro</source>
        <translation>Rapprochez la porte d’un mur</translation>
    </message>
    <message>
        <source>Puerta colocada</source>
        <translation>Porte placée</translation>
    </message>
    <message>
        <source>R/L giran · clic coloca · Esc cancela</source>
        <translation>R/L pivotent · clic pour placer · Échap annule</translation>
    </message>
    <message>
        <source>Cuadrícula</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Círculo</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Fila</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Columna</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source> copia</source>
        <translation> copie</translation>
    </message>
    <message>
        <source> (copia)</source>
        <translation> (copie)</translation>
    </message>
    <message>
        <source> (copia </source>
        <translation> (copie </translation>
    </message>
    <message>
        <source>Selecciona un objeto para dispersarlo</source>
        <translation>Sélectionnez un objet pour le disperser</translation>
    </message>
    <message>
        <source>Dispersa «{name}»: arrastra por el lienzo</source>
        <translation>Dispersez « {name} » : faites glisser sur le canevas</translation>
    </message>
    <message>
        <source>Dispersados {n} objetos</source>
        <translation>{n} objets dispersés</translation>
    </message>
    <message>
        <source>Quitar tinte</source>
        <translation>Retirer la teinte</translation>
    </message>
    <message>
        <source>Traer al frente</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Enviar al fondo</source>
        <translation>Mettre à l’arrière-plan</translation>
    </message>
    <message>
        <source>Profundidad 2.5D activada: lo más alto queda detrás</source>
        <translation>Profondeur 2.5D activée : ce qui est plus haut passe derrière</translation>
    </message>
    <message>
        <source>Profundidad 2.5D desactivada</source>
        <translation>Profondeur 2.5D désactivée</translation>
    </message>
    <message>
        <source>Eliminar </source>
        <translation>Supprimer </translation>
    </message>
    <message>
        <source>WebGL2 no disponible</source>
        <translation>WebGL2 indisponible</translation>
    </message>
    <message>
        <source>La escena {name} no tiene terreno</source>
        <translation>La scène {name} n’a pas de terrain</translation>
    </message>
    <message>
        <source>No se pudo codificar el PNG</source>
        <translation>Encodage du PNG impossible</translation>
    </message>
    <message>
        <source>Luz · {n} px</source>
        <translation>Lumière · {n} px</translation>
    </message>
    <message>
        <source>Oscuridad de la escena</source>
        <translation>Obscurité de la scène</translation>
    </message>
    <message>
        <source>Sombras activadas</source>
        <translation>Ombres activées</translation>
    </message>
    <message>
        <source>Sombras desactivadas</source>
        <translation>Ombres désactivées</translation>
    </message>
    <message>
        <source>Noche</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>El mismo seed y ajustes repiten el resultado.</source>
        <translation>La même graine et les mêmes réglages donnent le même résultat.</translation>
    </message>
    <message>
        <source>Generar mapa</source>
        <translation>Générer une carte</translation>
    </message>
    <message>
        <source>Bosque y aldea</source>
        <translation>Forêt et village</translation>
    </message>
    <message>
        <source>Mazmorra y cripta</source>
        <translation>Donjon et crypte</translation>
    </message>
    <message>
        <source>Costa y pantano</source>
        <translation>Côte et marais</translation>
    </message>
    <message>
        <source>Interiores</source>
        <translation>Intérieurs</translation>
    </message>
    <message>
        <source>Bosque</source>
        <translation>Forêt</translation>
    </message>
    <message>
        <source>Aldea</source>
        <translation>Village</translation>
    </message>
    <message>
        <source>Costa</source>
        <translation>Côte</translation>
    </message>
    <message>
        <source>Pantano</source>
        <translation>Marais</translation>
    </message>
    <message>
        <source>Mazmorra</source>
        <translation>Donjon</translation>
    </message>
    <message>
        <source>Cripta</source>
        <translation>Crypte</translation>
    </message>
    <message>
        <source>Taberna</source>
        <translation>Taverne</translation>
    </message>
    <message>
        <source>Biblioteca</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Cueva</source>
        <translation>Grotte</translation>
    </message>
    <message>
        <source>Día</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Atardecer</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <source> al atardecer</source>
        <translation> au crépuscule</translation>
    </message>
    <message>
        <source> nocturna</source>
        <translation> nocturne</translation>
    </message>
    <message>
        <source>Estancias</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Edificios</source>
        <translation>Bâtiments</translation>
    </message>
    <message>
        <source>Otra semilla</source>
        <translation>Autre graine</translation>
    </message>
    <message>
        <source>Esto cierra el mundo abierto y sus escenas. ¿Seguir?</source>
        <translation>Cela ferme le monde ouvert et ses scènes. Continuer ?</translation>
    </message>
    <message>
        <source>Arena Castle Crashers</source>
        <translation>Arène Castle Crashers</translation>
    </message>
    <message>
        <source>Caída arcade</source>
        <translation>Chute arcade</translation>
    </message>
    <message>
        <source>Sala cenital</source>
        <translation>Salle vue de dessus</translation>
    </message>
    <message>
        <source>Entrar en la taberna</source>
        <translation>Entrer dans la taverne</translation>
    </message>
    <message>
        <source>El archivo no es un mundo de Kalidora Maps</source>
        <translation>Le fichier n’est pas un monde Kalidora Maps</translation>
    </message>
    <message>
        <source>Escena duplicada o sin id: {id}</source>
        <translation>Scène en double ou sans identifiant : {id}</translation>
    </message>
    <message>
        <source>La escena {name} no tiene plataformas</source>
        <translation>La scène {name} n’a pas de plateformes</translation>
    </message>
    <message>
        <source>La escena {name} no tiene puertas</source>
        <translation>La scène {name} n’a pas de portes</translation>
    </message>
    <message>
        <source>La arena {name}: {m}</source>
        <translation>L’arène {name} : {m}</translation>
    </message>
    <message>
        <source>La escena {name} no tiene un tablero de ajedrez válido</source>
        <translation>La scène {name} n’a pas d’échiquier valide</translation>
    </message>
    <message>
        <source>El tablero de {name} debe tener 8 escaques por lado</source>
        <translation>L’échiquier de {name} doit avoir 8 cases par côté</translation>
    </message>
    <message>
        <source>El tablero de {name} no tiene tamaño de escaque</source>
        <translation>L’échiquier de {name} n’a pas de taille de case</translation>
    </message>
    <message>
        <source>La escena {name} tiene una FEN inválida: {m}</source>
        <translation>La scène {name} a une FEN invalide : {m}</translation>
    </message>
    <message>
        <source>El tablero de {name} se sale de la escena</source>
        <translation>Le plateau de {name} dépasse de la scène</translation>
    </message>
    <message>
        <source>El mundo no tiene escena inicial</source>
        <translation>Le monde n’a pas de scène de départ</translation>
    </message>
    <message>
        <source>Portal duplicado: {id}</source>
        <translation>Portail en double : {id}</translation>
    </message>
    <message>
        <source>Portal {id}: origen inexistente</source>
        <translation>Portail {id} : origine inexistante</translation>
    </message>
    <message>
        <source>Portal {id}: destino inexistente</source>
        <translation>Portail {id} : destination inexistante</translation>
    </message>
    <message>
        <source>Portal {id}: enlaza consigo mismo</source>
        <translation>Portail {id} : se relie à lui-même</translation>
    </message>
    <message>
        <source>Portal {id}: entrada inválida</source>
        <translation>Portail {id} : entrée invalide</translation>
    </message>
    <message>
        <source>Ajedrez</source>
        <translation>Échecs</translation>
    </message>
    <message>
        <source>Arkanoid</source>
        <translation>Arkanoid</translation>
    </message>
    <message>
        <source>Aventura</source>
        <translation>Aventure</translation>
    </message>
    <message>
        <source>Exterior</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>Mundo</source>
        <translation>Monde</translation>
    </message>
    <message>
        <source>Escena</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Naves</source>
        <translation>Vaisseaux</translation>
    </message>
    <message>
        <source>Plataformas</source>
        <translation>Plateformes</translation>
    </message>
    <message>
        <source>Tablero</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Volver</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Mi proyecto</source>
        <translation>Mon projet</translation>
    </message>
    <message>
        <source>Nuevo proyecto</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Proyecto nuevo creado</source>
        <translation>Nouveau projet créé</translation>
    </message>
    <message>
        <source>Escena eliminada · {n} enlaces limpiados</source>
        <translation>Scène supprimée · {n} liens nettoyés</translation>
    </message>
    <message>
        <source>Escena eliminada</source>
        <translation>Scène supprimée</translation>
    </message>
    <message>
        <source>Escena eliminada · el proyecto se quedó vacío</source>
        <translation>Scène supprimée · le projet est maintenant vide</translation>
    </message>
    <message>
        <source>Escena restaurada</source>
        <translation>Scène restaurée</translation>
    </message>
    <message>
        <source>Esta escena todavía no se puede duplicar</source>
        <translation>Cette scène ne peut pas encore être dupliquée</translation>
    </message>
    <message>
        <source>Escena clonada</source>
        <translation>Scène clonée</translation>
    </message>
    <message>
        <source>Deshacer el cambio de la escena</source>
        <translation>Annuler la modification de la scène</translation>
    </message>
    <message>
        <source>Rehacer el cambio de la escena</source>
        <translation>Rétablir la modification de la scène</translation>
    </message>
    <message>
        <source>Regenerada: sustituyó tu edición a mano</source>
        <translation>Régénérée : vos retouches manuelles ont été remplacées</translation>
    </message>
    <message>
        <source>Edición recuperada</source>
        <translation>Retouches récupérées</translation>
    </message>
    <message>
        <source>Escena regenerada</source>
        <translation>Scène régénérée</translation>
    </message>
    <message>
        <source>Regenerar sustituye lo que editaste a mano</source>
        <translation>Régénérer remplace ce que vous avez retouché à la main</translation>
    </message>
    <message>
        <source>Regenerar con otra semilla</source>
        <translation>Régénérer avec une autre graine</translation>
    </message>
    <message>
        <source>Mundo guardado</source>
        <translation>Monde enregistré</translation>
    </message>
    <message>
        <source>No se pudo guardar el mundo: {msg}</source>
        <translation>Enregistrement du monde impossible : {msg}</translation>
    </message>
    <message>
        <source>¿Cerrar el mundo sin guardar el archivo .kmundo?</source>
        <translation>Fermer le monde sans enregistrer le fichier .kmundo ?</translation>
    </message>
    <message>
        <source>Mundo cerrado</source>
        <translation>Monde fermé</translation>
    </message>
    <message>
        <source>Mundo recuperado · edítalo y exporta cuando quieras</source>
        <translation>Monde récupéré · modifiez-le et exportez quand vous voulez</translation>
    </message>
    <message>
        <source>EXPORTAR</source>
        <translation>EXPORTER</translation>
    </message>
    <message>
        <source>Exportar PNG del mapa</source>
        <translation>Exporter le PNG de la carte</translation>
    </message>
    <message>
        <source>+ Capas</source>
        <translation>+ Calques</translation>
    </message>
    <message>
        <source>Exportar PNG y capas por separado</source>
        <translation>Exporter le PNG et les calques séparément</translation>
    </message>
    <message>
        <source>Exportar mapa para Foundry, Roll20 y otros VTT (UVTT)</source>
        <translation>Exporter la carte pour Foundry, Roll20 et d’autres VTT (UVTT)</translation>
    </message>
    <message>
        <source>Resolución de exportación</source>
        <translation>Résolution d’exportation</translation>
    </message>
    <message>
        <source>PNG vacío</source>
        <translation>PNG vide</translation>
    </message>
    <message>
        <source>Exportación cancelada</source>
        <translation>Exportation annulée</translation>
    </message>
    <message>
        <source>Mapa exportado</source>
        <translation>Carte exportée</translation>
    </message>
    <message>
        <source>Mapa descargado</source>
        <translation>Carte téléchargée</translation>
    </message>
    <message>
        <source>No se pudo exportar: {msg}</source>
        <translation>Exportation impossible : {msg}</translation>
    </message>
    <message>
        <source>PNG y UVTT exportados</source>
        <translation>PNG et UVTT exportés</translation>
    </message>
    <message>
        <source>UVTT descargado</source>
        <translation>UVTT téléchargé</translation>
    </message>
    <message>
        <source>No se pudo exportar UVTT: {msg}</source>
        <translation>Exportation UVTT impossible : {msg}</translation>
    </message>
    <message>
        <source>Cargando arte y packs…</source>
        <translation>Chargement de l’art et des packs…</translation>
    </message>
    <message>
        <source>Montando el taller…</source>
        <translation>Installation de l’atelier…</translation>
    </message>
    <message>
        <source>Mapa recuperado</source>
        <translation>Carte récupérée</translation>
    </message>
    <message>
        <source>El taller arrancó a medias; revisa la consola</source>
        <translation>L’atelier n’a démarré qu’à moitié ; consultez la console</translation>
    </message>
    <message>
        <source>KALIDORA MAPS</source>
        <translation>KALIDORA MAPS</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
</context>
</TS>
